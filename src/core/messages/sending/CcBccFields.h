#pragma once

// Whether the user may give Cc and Bcc recipients, as the default service provider allows:
// the main window's Cc and Bcc rows, and the Cc and Bcc buttons and lists of the
// address-book window. The windows apply these when they lay themselves out.
struct CcBccFields
{
    bool CcFieldVisible = false;
    bool BCcFieldVisible = false;
    bool AddressBookCcEnabled = true;
    bool AddressBookBccEnabled = true;
};
