#pragma once

#include "IParallelPort.h"

#include <QString>

// A Linux parallel port through its ppdev device ("/dev/parport0"): opened and claimed at the
// first write, released when the port object goes. Elsewhere every write fails.
class PpdevParallelPort final : public IParallelPort
{
public:
    explicit PpdevParallelPort(QString device);
    ~PpdevParallelPort() override;

    bool WriteData(quint8 value) override;

private:
    bool Open();

    QString m_device;
    int m_descriptor = -1;
};
