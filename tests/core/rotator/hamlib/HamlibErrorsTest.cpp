// Hamlib's errors as the operator reads them, and which of them close the controller.

#include "rotator/hamlib/HamlibErrors.h"

#include <gtest/gtest.h>
#include <hamlib/rig.h>

using namespace quelvo::rotator;

namespace {

TEST(HamlibErrorsTest, TellsEachErrorInOurTextAndWhetherTheControllerIsGone) {
    const struct {
        int result;
        const char* text;
        bool gone;
    } cases[] = {
        {-RIG_ETIMEOUT, "ローテーターが応答しません (タイムアウト)", true},
        {-RIG_EIO, "ローテーターとの入出力エラーです", true},
        {-RIG_EPROTO, "ローテーターの応答が読めません (プロトコルエラー)", true},
        {-RIG_EPOWER, "ローテーターの電源が入っていません", true},
        {-RIG_ENAVAIL, "このモデルではその操作は使えません", false},
        {-RIG_ERJCTED, "ローテーターがコマンドを拒否しました", false},
        {-RIG_EINVAL, "ローテーターがその値を受け付けません", false},
        {-99, "Hamlib のエラー -99 です", false},
    };
    for (const auto& errorCase : cases) {
        EXPECT_EQ(HamlibErrorText(errorCase.result), errorCase.text) << errorCase.result;
        EXPECT_EQ(MeansControllerGone(errorCase.result), errorCase.gone) << errorCase.result;
    }
}

} // namespace
