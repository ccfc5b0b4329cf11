#pragma once

// What closing asks of the link, the session and the sent-items store.
class IShutDownServices
{
public:
    virtual ~IShutDownServices() = default;
    // 2 or 3 when the transceiver has distress functions, so the crew must be warned.
    virtual int SolasType() const = 0;
    virtual bool ProcessingMsgs() const = 0;
    virtual bool ProcessingEgcs() const = 0;
    virtual void CloseLink() = 0;
    // Sent-items lines still "Initiated" without a reference number.
    virtual int CountUnsentMessages() = 0;
    virtual void MarkUnsentMessagesPcCleared() = 0;
};
