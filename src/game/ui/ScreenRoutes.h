#pragma once

namespace hd {

class ScreenNavigator;
struct ScreenRecords;

/// Makes all menu screens, and the routes between them, known to the navigator.
void registerScreens(ScreenNavigator& navigator, ScreenRecords& records);

} // namespace hd
