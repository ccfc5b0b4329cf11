#include "UnitHistory.h"
#include <gtest/gtest.h>
#include <iostream>
using namespace UnitHistory;
TEST(DbgHistory, One)
{
    History h;
    Step s;
    s = {}; s.kind = Step::Kind::Send; h.append(s);
    s = {}; s.kind = Step::Kind::Restart; h.append(s);
    s = {}; s.kind = Step::Kind::Send; s.omitTaken = true; h.append(s);
    s = {}; s.kind = Step::Kind::Transmit; h.append(s);
    s = {}; s.kind = Step::Kind::Send; s.tx = Step::Tx::Deaf; h.append(s);
    s = {}; s.kind = Step::Kind::Poll; h.append(s);
    s = {}; s.kind = Step::Kind::Send; h.append(s);
    s = {}; s.kind = Step::Kind::Kill; h.append(s);
    s = {}; s.kind = Step::Kind::Transmit; h.append(s);
    s = {}; s.kind = Step::Kind::Send; h.append(s);
    s = {}; s.kind = Step::Kind::Transmit; h.append(s);
    s = {}; s.kind = Step::Kind::Poll; h.append(s);
    const Verdict v = Play(h);
    std::cout << v.violations.join('\n').toStdString() << std::endl;
}
