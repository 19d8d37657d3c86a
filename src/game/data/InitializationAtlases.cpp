#include "game/data/InitializationAtlases.h"

#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/CardImgs.h"
#include "game/data/TexturLoader.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <array>

namespace hd {

namespace {

/// What more of the start-up list may be read ahead of the GPU, and put on it in a frame, than at other times: the list
/// of the 2048 set takes about 20 MB, its figures aside, whose pixels wait for the table. Nothing else lies in memory
/// yet, the cover waits for the whole list, and the frames that this lengthens are the first behind it, in which its
/// spinner has hardly begun to turn. So the list is read at once and put on the GPU as it comes, rather than a few
/// atlases at a time, each waiting for those before it to be put on the GPU in a frame of their own.
constexpr std::size_t START_UP_LIST = 24 << 20;

/// Loaded only when a table needs them.
constexpr std::array<std::string_view, 8> EXCLUDED_LIST{Assets::UP_STAIR_BG, Assets::HALL_BG, Assets::VAULT_BG,
                                                        Assets::LIBRARY_BG,  "atlas_8",       "atlas_9",
                                                        "atlas_10",          "atlas_11"};

std::function<void()> announce(const Event<>& event) {
    return [&event] { InitializationProgress::dispatchEvent(event); };
}

} // namespace

void InitializationAtlases::getAsset(const Owner& owner, std::string_view file, std::function<void()> callback) {
    if (Assets::isFileLoaded(file))
        return callback();
    InitializationAtlases& self = instance();
    const auto [waiting, isFirst] = self.loadingAtlases_.try_emplace(std::string(file));
    waiting->second.emplace_back(owner.guard(std::move(callback)));
    if (isFirst) {
        TexturLoader::load(self, waiting->first, [&self, name = waiting->first](Texture texture) {
            Assets::addToCache(name, std::move(texture));
            self.atlasLoaded(name);
        });
    }
}

void InitializationAtlases::atlasLoaded(const std::string& file) {
    const auto waiting = loadingAtlases_.extract(file);
    for (const auto& callback : waiting.mapped())
        getAsset(*this, file, callback); // an earlier callback may have released the file again
}

// All at once: the cover waits for nearly every file of the list, and the decoding queue keeps the bytes in hand within
// its budget, widened for the list. Batches, each begun when the one before had arrived whole, kept the workers idle
// while the main thread put the last of a batch on the GPU.
void InitializationAtlases::startLoading() {
    InitializationAtlases& self = instance();
    try {
        self.buildList();
    } catch (const std::runtime_error& error) {
        return InitializationProgress::contentFailed(error.what());
    }
    self.loadingWholeList_ = Texture::loadMoreAtOnce(START_UP_LIST);
    for (const std::string& file : std::vector(self.list_))
        getAsset(self, file, [&self] { self.loadingControlCenter(); });
}

// The list is what the descriptions promise rather than what the folder holds, so a missing file is noticed and named.
void InitializationAtlases::buildList() {
    const std::pair<std::string_view, std::function<void()>> inOrderOfLoading[] = {
        {"menu", announce(InitializationEvent::INIT_MENU)},
        {"inGame", [this] { drawCardIcon(); }},
        {"clouds", announce(InitializationEvent::START_SKY_INITIALIZATION)},
        {"castle", announce(InitializationEvent::LOAD_CASTLE)},
        {"startScreen", InitializationProgress::startScreenContentInitialization},
        {"gameName", [this] { checkIsHere(); }},
    };
    std::vector<std::string> files = Assets::atlasNames();
    std::erase_if(files, [](const std::string& file) { return std::ranges::count(EXCLUDED_LIST, file) > 0; });
    const auto enlist = [this](const std::string& file) {
        if (std::ranges::count(list_, file) == 0)
            list_.push_back(file);
    };
    for (const auto& [key, action] : inOrderOfLoading) {
        Group& group = groups_.emplace_back(Group{{}, action});
        for (const std::string& file : files)
            if (file.find(key) != std::string::npos)
                enlist(group.members.emplace_back(file));
    }
    std::ranges::for_each(files, enlist);
}

void InitializationAtlases::loadingControlCenter() {
    ++arrived_;
    for (Group& group : groups_)
        if (group.action && std::ranges::all_of(group.members, Assets::isAtlasLoaded))
            std::exchange(group.action, {})();
    if (arrived_ == list_.size()) {
        loadingWholeList_.reset();
        checkToLoadedAtlases();
    }
}

void InitializationAtlases::startInitGameView() {
    InitializationAtlases& self = instance();
    self.gameViewAsked_ = true;
    if (self.arrived_ == self.list_.size())
        self.checkToLoadedAtlases();
}

void InitializationAtlases::checkToLoadedAtlases() {
    if (!gameViewAsked_)
        return InitializationProgress::deleteBlackBgInStart();
    // The pixels of the figures were put off until now, so that the start screen need not hold them as well.
    std::vector<std::string> tableOnly = list_;
    std::erase_if(tableOnly, [](const std::string& file) { return !TexturLoader::isTableOnly(file); });
    const auto missing = std::make_shared<Latch>(static_cast<int>(tableOnly.size()) + 1);
    const auto arrive = [missing] {
        if (missing->arrive())
            InitializationProgress::dispatchEvent(InitializationEvent::START_FIRST_GAME_VIEW_STEP_INITIALIZATION);
    };
    for (const std::string& file : tableOnly)
        Assets::reloadToCache(*this, file, arrive);
    arrive();
}

void InitializationAtlases::drawCardIcon() {
    globalVars().cardIcon =
        CardImgs::getWholeCard({FigureType::CHAIR, FigureColor::RED, FigureType::BOTTLE, FigureColor::WHITE});
    checkIsHere();
}

void InitializationAtlases::checkIsHere() {
    if (gameName_.arrive())
        InitializationProgress::dispatchEvent(InitializationEvent::START_GAME_NAME_INITIALIZATION);
}

} // namespace hd
