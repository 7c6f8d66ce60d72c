// OpenSSL never reads a configuration file, whatever the environment names: one that fails to
// load would otherwise stop every hash, and one planted by another user could load code.

#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"
#include "web/PasswordHash.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace quelvo::web;

namespace {

TEST(OpenSslConfig, AConfigurationThatCannotLoadChangesNothing) {
    const quelvo::test::TempFolder folder;
    const auto config = folder.path() / "openssl.cnf";
    std::ofstream(config) << "config_diagnostics = 1\nopenssl_conf = init\n"
                             "[init]\nproviders = providers\n"
                             "[providers]\nplanted = planted\n"
                             "[planted]\nmodule = /nowhere/planted.so\nactivate = 1\n";
    const quelvo::test::ScopedEnvironment openSslConf("OPENSSL_CONF", config.string());
    EXPECT_TRUE(VerifyPassword("secret", HashPassword("secret", {10, 8, 1})));
}

} // namespace
