// The program's fixed limits, each stated once: the checks, the scroll bars,
// the notepad and the texts that name a limit all take it from here.
#pragma once

namespace korvena {

/// The flow a section may have [l/s], both ends included; also the range of
/// the flow bar.
inline constexpr int kFlowMin = 1;
inline constexpr int kFlowMax = 2000;

/// A unit loss above this [per mille] withdraws a result.
inline constexpr int kUnitLossMax = 300;

/// The loss-limit bar's range [m]: it steps the limit up to its top end.
/// The same number as the unit-loss limit, but another quantity.
inline constexpr int kLossBarMin = 1;
inline constexpr int kLossBarMax = 300;

/// The notepad's capacity in entries; the results table has as many rows.
inline constexpr int kTcSize = 20;

}  // namespace korvena
