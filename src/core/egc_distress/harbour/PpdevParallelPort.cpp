/*
 * Writes bytes to a parallel port through the Linux ppdev driver. Each write goes through Open,
 * which returns at once when the port is already held, so a failed open is tried again at the next
 * write.
 */
#include "PpdevParallelPort.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

PpdevParallelPort::PpdevParallelPort(QString device) : m_device(std::move(device))
{
}

PpdevParallelPort::~PpdevParallelPort()
{
#ifdef Q_OS_LINUX
    if (m_descriptor >= 0) {
        ioctl(m_descriptor, PPRELEASE);
        close(m_descriptor);
    }
#endif
}

bool PpdevParallelPort::Open()
{
#ifdef Q_OS_LINUX
    if (m_descriptor >= 0)
        return true;
    const int descriptor = open(m_device.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (ioctl(descriptor, PPCLAIM) != 0) {
        close(descriptor);
        return false;
    }
    // Kept only after the claim succeeded: a descriptor of 0 or more means opened and claimed,
    // which the destructor relies on.
    m_descriptor = descriptor;
    return true;
#else
    return false;
#endif
}

bool PpdevParallelPort::WriteData(quint8 value)
{
#ifdef Q_OS_LINUX
    if (!Open())
        return false;
    unsigned char data = value;
    return ioctl(m_descriptor, PPWDATA, &data) == 0;
#else
    Q_UNUSED(value);
    return false;
#endif
}
