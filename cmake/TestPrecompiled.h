// What every test file includes besides its subject; compiled once for all tests.
#pragma once
#ifdef __cplusplus
#include "cmake/EnginePrecompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
