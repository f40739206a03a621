// The Qt and test headers of the widget tests; compiled once for all of them. Not QTest: it
// reads each test folder's own QT_TESTCASE_BUILDDIR, which would make the header unusable.
#pragma once
#ifdef __cplusplus
#include "cmake/QtPrecompiled.h"
#include "cmake/TestPrecompiled.h"
#endif
