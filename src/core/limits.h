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

/// The water temperatures the series overview accepts [degrees C], both ends
/// included, and the one the main window sizes for.
inline constexpr int kTemperatureMin = 1;
inline constexpr int kTemperatureMax = 90;
inline constexpr int kReferenceTemperature = 10;

/// Reynolds numbers: below kLaminarLimit the flow is laminar (lambda =
/// 64/Re), from there up to kTurbulentFrom transitional, then turbulent.
inline constexpr int kLaminarLimit = 2300;
inline constexpr int kTurbulentFrom = 4000;

/// The velocity band [m/s] the series overview starts with.
inline constexpr double kVelocityBandMin = 0.5;
inline constexpr double kVelocityBandMax = 1.5;

/// The roughest pipe walls of the usual tables (riveted steel) stay below
/// this [mm]; the catalogue check warns of a roughness above it.
inline constexpr double kRoughnessPlausibleMax = 10;

/// The notepad's capacity in entries; the results table has as many rows.
inline constexpr int kTcSize = 20;

/// The characters a notepad entry keeps of the length, the flow and the loss
/// limit as typed. A number typed longer is refused before it is used, so
/// that the entry never holds a cut text beside results of the whole one.
inline constexpr int kInputTextCapacity = 6;

/// The catalogue table's capacity in records.
inline constexpr int kRtabSize = 401;

/// The largest catalogue file read [bytes]: a series line and a data line
/// for every record of the table, each up to 2 KiB long. No real catalogue
/// comes near it; a larger file is refused before it is read.
inline constexpr long long kCatalogueFileMax = 2LL * kRtabSize * 2048;

/// The largest results table read back [bytes]. A table of kTcSize rows with
/// every field full is about 4 KB; a file this large is no such table and is
/// refused before it is read.
inline constexpr long long kTableFileMax = 1LL << 20;

/// The largest project file read [bytes], and the most sections a project
/// may have. A generated building of 10 000 sections is about 4 MiB of
/// indented JSON; the bounds keep a hostile file from exhausting memory
/// (the parsed document takes a few times the file's size).
inline constexpr long long kProjectFileMax = 16LL << 20;
inline constexpr int kProjectSectionsMax = 100000;

/// The catalogue check lists this many findings; the others are only counted.
inline constexpr int kCheckFindingsMax = 500;

/// Characters of a user's text (a series name, a field) a message quotes or
/// a chart lays out; a longer text is cut there and ends with an ellipsis.
inline constexpr int kQuotedTextMax = 60;

}  // namespace korvena
