// make_test_certificate DIR: writes test.crt and test.key (see TestCertificate.h) into DIR, for
// scripts that test TLS.

#include "tests/support/TestCertificate.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_test_certificate DIR\n");
        return 2;
    }
    try {
        quelvo::test::WriteTestCertificate(argv[1]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
