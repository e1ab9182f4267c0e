// The game: it takes no arguments and reads no settings from the environment.

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "scenes/Scenes.h"
#include "support/ErrorLog.h"

int main() {
    using namespace Brindlemoor;
    auto& platform = Engine::Platform::Instance();
    if (const auto failure = platform.Start({})) {
        ErrorLog::Instance().Write(*failure);
        return 1;
    }
    auto& runtime = Engine::Runtime::Instance();
    Scenes::RegisterAll();
    runtime.LoadSceneNow("LoadingScene");
    const int code = platform.Run();
    runtime.Reset();
    Engine::Assets::Instance().Clear();
    platform.Stop();
    return code;
}
