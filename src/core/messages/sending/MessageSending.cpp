#include "MessageSending.h"

#include "sent/cOutBox.h"

MessageSending::MessageSending(const SendingServices &services, cErrorQueue &messages)
    : m_services(services),
      m_uploads(services.queue, services.sentItems, services.texts, messages),
      m_replies(services.sentItems, services.texts, messages),
      m_names(services.clock)
{
}

TransmissionServices MessageSending::ForTransmission()
{
    return {m_services, m_uploads, m_names};
}
