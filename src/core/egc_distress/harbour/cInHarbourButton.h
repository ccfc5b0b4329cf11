#pragma once

#include <QtGlobal>
#include <memory>

class IParallelPort;

// The in-harbour signal on the parallel port's data register: 1 while pressed, 0 released.
class cInHarbourButton
{
public:
    explicit cInHarbourButton(std::unique_ptr<IParallelPort> port);
    ~cInHarbourButton();

    // Writes 1; false when the port could not be written.
    bool Push();
    // Writes 0; a failure stays silent, as the press already reported it.
    void Release();

private:
    bool WritePort(quint8 value);

    std::unique_ptr<IParallelPort> m_port;
};
