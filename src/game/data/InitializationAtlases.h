#pragma once

#include "event/Latch.h"
#include "platform/core/Instance.h"
#include "platform/core/Owner.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// Loads the files of the texture set: each once however many ask for it, and at start-up all but the rooms, announcing
/// every group of atlases as soon as it is complete.
class InitializationAtlases final : public Owner, public Instance<InitializationAtlases> {
public:
    static constexpr int SMALL_ATLASES = 1024;
    static constexpr int NOSRMAL_ATLASES = 2048;

    static int atlasesType() { return instance().atlasesType_; }
    static void setAtlasesType(int type) { instance().atlasesType_ = type; }

    /// Calls back once the atlas or single picture of that name is in the cache of `Assets`: at once if it is there.
    static void getAsset(const Owner& owner, std::string_view file, std::function<void()> callback);

    static void startLoading();
    /// The table asks for its first build step, which begins when the start-up list has arrived.
    static void startInitGameView();

private:
    struct Group {
        std::vector<std::string> members;
        std::function<void()> action;
    };

    void atlasLoaded(const std::string& file);
    void buildList();
    void loadingControlCenter();
    void checkToLoadedAtlases();
    void drawCardIcon();
    void checkIsHere();

    int atlasesType_ = NOSRMAL_ATLASES;
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> loadingAtlases_;

    std::vector<std::string> list_;
    std::vector<Group> groups_;
    std::size_t arrived_ = 0;
    bool gameViewAsked_ = false;
    std::shared_ptr<void> loadingWholeList_; ///< until the list has arrived
    Latch gameName_{2};                      ///< the title's atlas, the card icon
};

} // namespace hd
