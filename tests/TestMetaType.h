#pragma once

#include <QMetaType>

// A test's meta-type declarations. In a program of several tests (velmo_tests)
// the test's file is compiled inside a namespace of its own, while Qt's
// declaration belongs at global scope: there these step out of the namespace
// for it. VELMO_TEST_METATYPE is for a type of the program or of Qt,
// VELMO_TEST_OWN_METATYPE for one the test's file defines. Both are used at
// the file's top level.
#ifdef VELMO_TEST_BATCH
#define VELMO_TEST_METATYPE(...)                                                                                   \
    }                                                                                                              \
    Q_DECLARE_METATYPE(__VA_ARGS__)                                                                                \
    namespace VELMO_TEST_NAMESPACE {
#define VELMO_TEST_OWN_METATYPE(Type)                                                                              \
    }                                                                                                              \
    Q_DECLARE_METATYPE(VELMO_TEST_NAMESPACE::Type)                                                                 \
    namespace VELMO_TEST_NAMESPACE {
#else
#define VELMO_TEST_METATYPE(...) Q_DECLARE_METATYPE(__VA_ARGS__)
#define VELMO_TEST_OWN_METATYPE(Type) Q_DECLARE_METATYPE(Type)
#endif
