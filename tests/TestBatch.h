#pragma once

// What a program of several tests (velmo_tests in a batched build) needs
// before the tests' files: each file is compiled inside a namespace of its
// own, where the headers its moc output includes must already have been read,
// and its main is called by the program's own.

// Read by the headers that step out of a test's namespace (TestMetaType.h),
// which the program reads before any test's file.
#define VELMO_TEST_BATCH
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace VelmoTestBatch {

struct Test {
    const char* name;
    int (*main)(int, char**);
};

// Runs the test named by the first argument with the rest of the arguments,
// as if it were a program of its own.
inline int Run(int argc, char** argv, std::initializer_list<Test> tests)
{
    if (argc >= 2) {
        for (const Test& test : tests) {
            if (std::strcmp(argv[1], test.name) == 0) {
                argv[1] = argv[0];
                return test.main(argc - 1, argv + 1);
            }
        }
    }
    std::fprintf(stderr, "usage: %s <test> [Qt Test options]; tests:", argc > 0 ? argv[0] : "tests");
    for (const Test& test : tests)
        std::fprintf(stderr, " %s", test.name);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace VelmoTestBatch
