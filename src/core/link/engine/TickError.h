#pragma once

class Localisation;
class cErrorQueue;

// The report of a reply that could not be handled: "(Timer1.Timer) Error 'n': description."
// with the file explanation of that number, queued for the user with the caption "Error n".
// The link then goes on with the next command.
void PostTickError(const Localisation &texts, cErrorQueue &messages, int errorNumber);
