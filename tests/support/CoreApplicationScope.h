#pragma once

#include <QCoreApplication>
#include <memory>

// Sockets deliver datagrams through the event loop, which needs an application object. The
// core tests run without one, so a test that uses the network makes one for its own length.
class CoreApplicationScope
{
public:
    CoreApplicationScope()
    {
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }

private:
    char m_name[11] = "core_tests";
    char *m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<QCoreApplication> m_application;
};
