#pragma once

namespace hd {

/// How a tween's pace changes on its way.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, InOutBounce };

/// The share of the way that is covered after `ratio` (0 to 1) of the time. The "back" curves overshoot.
double eased(Ease ease, double ratio);

} // namespace hd
