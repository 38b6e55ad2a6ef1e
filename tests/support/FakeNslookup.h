#pragma once

#include <QString>

// Puts the stand-in nslookup (the helper program fake_nslookup, see tests/helpers) first on the PATH of
// this process under the name "nslookup", so that code and child processes that run "nslookup" never ask
// a real name server. Its answers are chosen with FAKE_NSLOOKUP_MODE. folder must outlive the test.
namespace FakeNslookup {

bool putFirstOnPath(const QString& folder, QString* error);

} // namespace FakeNslookup
