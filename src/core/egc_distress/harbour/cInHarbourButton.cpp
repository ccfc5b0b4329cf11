/*
 * Turns press and release into the bytes 1 and 0, written through the port it owns.
 */
#include "cInHarbourButton.h"

#include "IParallelPort.h"

cInHarbourButton::cInHarbourButton(std::unique_ptr<IParallelPort> port) : m_port(std::move(port))
{
}

// Defined here because deleting the port needs the complete IParallelPort.
cInHarbourButton::~cInHarbourButton() = default;

bool cInHarbourButton::Push()
{
    return WritePort(1);
}

void cInHarbourButton::Release()
{
    WritePort(0);
}

bool cInHarbourButton::WritePort(quint8 value)
{
    return m_port->WriteData(value);
}
