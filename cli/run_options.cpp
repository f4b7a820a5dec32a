/*
 * Turns the arguments of "stampora-batch run" into RunOptions with QCommandLineParser. The Specs
 * table names every option with its help text once. DefineOptions registers that table both for
 * parsing and for RunUsage, so the help always lists exactly the options that are read. Each value
 * goes through a small checker (named choices, bounded whole numbers, hex colours, sizes, shards),
 * and each one throws UsageError naming the option at fault. For "--shard auto", the shard comes
 * from Slurm or Kubernetes environment variables.
 */
#include "cli/run_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <map>

#include "platform/cores.h"

namespace stampora {

namespace {

// One option's text mapped to its value; anything else is a usage error.
template <class T>
T Choose(const QString& option, const QString& text, const std::map<QString, T>& choices) {
  // The text is lowercased before lookup, so "JPG" finds "jpg"; every key in the tables below is
  // lowercase. On a miss, the names are listed in the map's sorted order, e.g. "all, ask, skip"
  // for --overwrite.
  const auto it = choices.find(text.toLower());
  if (it != choices.end()) return it->second;
  QStringList names;
  for (const auto& [name, value] : choices) names << name;
  throw UsageError(("--" + option + " takes one of " + names.join(", ") + ", not \"" + text + "\"").toStdString());
}

// Both bounds are inclusive. Text that is empty, not a number or too large for toLongLong fails
// the same way as an out-of-range value; "--quality 0" is refused with "from 1 to 100".
long long WholeNumber(const QString& option, const QString& text, long long low, long long high) {
  bool ok = false;
  const long long value = text.toLongLong(&ok);
  if (!ok || value < low || value > high) {
    throw UsageError(("--" + option + " takes a whole number from " + QString::number(low) + " to " +
                      QString::number(high) + ", not \"" + text + "\"")
                         .toStdString());
  }
  return value;
}

// A leading '#' is optional; right(6) takes the six hex digits either way. "#FF8000" gives rgb
// 0xFF8000, split into 255, 128 and 0.
Colour HexColour(const QString& option, const QString& text) {
  static const QRegularExpression hex("^#?[0-9A-Fa-f]{6}$");
  if (!hex.match(text).hasMatch()) throw UsageError(("--" + option + " takes a colour RRGGBB, not \"" + text + "\"").toStdString());
  const unsigned rgb = text.right(6).toUInt(nullptr, 16);
  return MakeColour(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

std::pair<double, double> Size(const QString& option, const QString& text) {
  // No sign is allowed, so negative sizes are refused; either 'x' or 'X' separates. "800x600.5"
  // gives (800, 600.5).
  static const QRegularExpression size("^(\\d+(?:\\.\\d+)?)[xX](\\d+(?:\\.\\d+)?)$");
  const auto match = size.match(text);
  if (!match.hasMatch()) throw UsageError(("--" + option + " takes WIDTHxHEIGHT, not \"" + text + "\"").toStdString());
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// Aliases share an index ("jpg" and "jpeg" both give 1); the index is stored as
// OutputSettings::FormatIndex.
const std::map<QString, int> Formats = {{"keep", 0}, {"jpg", 1}, {"jpeg", 1}, {"bmp", 2}, {"tga", 3}, {"gif", 4},
                                        {"tif", 5},  {"tiff", 5}, {"pcx", 6}, {"png", 7},  {"ico", 8}};
const std::map<QString, ColourDepth> BmpDepths = {{"bw", ColourDepth::BlackWhite},
                                                  {"bw-dither", ColourDepth::BlackWhiteDithered},
                                                  {"16", ColourDepth::Colours16},
                                                  {"256", ColourDepth::Colours256},
                                                  {"24", ColourDepth::TrueColour}};
const std::map<QString, ColourDepth> MonoOr256Or24 = {
    {"mono", ColourDepth::BlackWhite}, {"256", ColourDepth::Colours256}, {"24", ColourDepth::TrueColour}};
const std::map<QString, ColourDepth> GifDepths = {
    {"mono", ColourDepth::BlackWhite}, {"16", ColourDepth::Colours16}, {"256", ColourDepth::Colours256}};
const std::map<QString, ColourDepth> IcoDepths = {
    {"16", ColourDepth::Colours16}, {"256", ColourDepth::Colours256}, {"16m", ColourDepth::TrueColour}};
const std::map<QString, TiffCompression> TiffCompressions = {{"none", TiffCompression::None},
                                                             {"lzw", TiffCompression::Lzw},
                                                             {"jpeg", TiffCompression::Jpeg},
                                                             {"zip", TiffCompression::Zip}};
const std::map<QString, GifColourReduction> Animations = {{"adaptive", GifColourReduction::AdaptivePalette},
                                                          {"optimize", GifColourReduction::OptimizePalette},
                                                          {"jitter", GifColourReduction::ColorJitter}};
const std::map<QString, OverwritePolicy> Policies = {
    {"ask", OverwritePolicy::Ask}, {"all", OverwritePolicy::All}, {"skip", OverwritePolicy::Skip}};
const std::map<QString, Anchor> Anchors = {
    {"top-left", Anchor::TopLeft},       {"top", Anchor::Top},         {"top-right", Anchor::TopRight},
    {"left", Anchor::Left},              {"center", Anchor::Center},   {"right", Anchor::Right},
    {"bottom-left", Anchor::BottomLeft}, {"bottom", Anchor::Bottom},   {"bottom-right", Anchor::BottomRight},
    {"free", Anchor::Free}};
// Maps the accepted texts to pixel counts, so any other size is a usage error.
const std::map<QString, int> IcoSizes = {{"16", 16}, {"32", 32}, {"64", 64}};

struct OptionSpec {
  const char* name;
  const char* valueName;  // nullptr for a switch
  const char* help;
};

// Each name here is also the key that isSet and value use later. Only "t" gets a second name,
// --template, which DefineOptions adds.
const OptionSpec Specs[] = {
    {"t", "DESIGN.WTL", "The design (template file) to apply. Also --template."},
    {"to", "DIR", "Write every output into DIR (made when its parent exists). Default: each photo's own folder."},
    {"format", "FORMAT", "keep, jpg (default), bmp, tga, gif, tif, pcx, png or ico."},
    {"quality", "1-100", "JPEG quality (default 100)."},
    {"jpeg-keep-blocks", nullptr,
     "JPEG photos written as JPEG keep every block the design does not reach, as they were; only the MCUs it "
     "touches are encoded again, with the photo's own tables. Photos it cannot apply to are written whole."},
    {"bmp", "DEPTH", "BMP colours: bw, bw-dither, 16, 256 or 24 (default)."},
    {"tga", "DEPTH", "Targa colours: mono, 256 or 24 (default)."},
    {"tga-rle", nullptr, "Targa run-length compression."},
    {"gif", "DEPTH", "GIF colours: mono, 16 or 256 (default)."},
    {"gif-transparent", "RRGGBB", "GIF: this colour is written transparent."},
    {"gif-animation", "MODE", "Animated GIF colours: adaptive (default), optimize or jitter."},
    {"tiff-compression", "KIND", "TIFF compression: none (default), lzw, jpeg or zip."},
    {"tiff-colors", "DEPTH", "TIFF colours: mono, 256 or 24 (default)."},
    {"ico-size", "PIXELS", "Icon size: 16, 32 (default) or 64."},
    {"ico-colors", "DEPTH", "Icon colours: 16, 256 (default) or 16m."},
    {"ico-transparent", "RRGGBB", "Icon: this colour is written transparent."},
    {"resize", "WxH", "The size a resize layer resizes to, in pixels."},
    {"resize-percent", "WxH", "The size a resize layer resizes to, in percent of each photo."},
    {"text-anchor", "ANCHOR",
     "Hold the design's last text layer against an edge or corner of every photo, placed by the size it has on "
     "that photo: top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right, or free "
     "(default: where the design put it). The editor's anchor buttons do the same; a design file does not keep "
     "them."},
    {"image-anchor", "ANCHOR", "The same for the design's last image layer."},
    {"rename", "PATTERN", "Rename outputs: * is the original name, a run of # the counter."},
    {"ext-pattern", "PATTERN", "Extension pattern of renamed outputs (default *)."},
    {"counter-start", "START", "First counter value: a number, or letters for a letter counter."},
    {"counter-step", "STEP", "Counter increment (default 1)."},
    {"case", "0-6", "Case rule: 0 no change, 1/2 name upper/lower, 3/4 extension upper/lower, 5/6 all upper/lower."},
    {"overwrite", "POLICY", "Existing outputs: ask (default; skip when not on a terminal), all or skip."},
    {"jobs", "N", "Photos processed at once (default: the cores it may run on)."},
    {"first-index", "N",
     "Index of the first photo in a larger list cut by hand, for the counters (--shard needs none)."},
    {"shard", "K/N|auto",
     "Process only the K-th of N parts of the photo list, with the names and counters of the whole run. auto takes "
     "K and N from a Slurm job array; auto/N takes K from SLURM_ARRAY_TASK_ID or a Kubernetes Indexed Job's "
     "JOB_COMPLETION_INDEX, counted from 0."},
    {"dry-run", nullptr, "Print source -> output for every photo and write nothing."},
    {"json", nullptr, "One JSON object per photo on standard output."},
};

// A variable of the scheduler's as a whole number; nothing when it is not set.
std::optional<long long> SchedulerNumber(const char* name) {
  // Unset gives nothing, but a variable that is set yet empty or not a number is a usage error.
  // Surrounding spaces are trimmed first.
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  bool ok = false;
  const long long value = qEnvironmentVariable(name).trimmed().toLongLong(&ok);
  if (!ok) throw UsageError(std::string("--shard auto: ") + name + " is \"" + qEnvironmentVariable(name).toStdString() +
                            "\", not a whole number");
  return value;
}

// "auto": the part a task of a Slurm array takes, counted in the array's
// steps from its first id, of as many parts as the array has tasks.
ShardChoice SlurmArrayShard(long long id) {
  // An unset MIN counts as 0. The step is clamped to at least 1, so a zero or negative step cannot
  // divide by zero. With MIN 3, STEP 2 and COUNT 4, task 7 is (7 - 3) / 2 = 2 and takes part 3 of
  // 4. Task 8 leaves remainder 1 and is refused.
  const long long first = SchedulerNumber("SLURM_ARRAY_TASK_MIN").value_or(0);
  const long long step = std::max(1LL, SchedulerNumber("SLURM_ARRAY_TASK_STEP").value_or(1));
  const auto count = SchedulerNumber("SLURM_ARRAY_TASK_COUNT");
  if (!count) throw UsageError("--shard auto: SLURM_ARRAY_TASK_COUNT is not set; give --shard auto/N");
  if (id < first || (id - first) % step != 0 || (id - first) / step >= *count) {
    throw UsageError("--shard auto: Slurm array task " + std::to_string(id) + " is not one of " +
                     std::to_string(*count) + " evenly spaced tasks from " + std::to_string(first) +
                     "; give the array as a range, or give --shard auto/N");
  }
  return {static_cast<int>((id - first) / step + 1), static_cast<int>(*count)};
}

// "auto" or "auto/N": the part this task of a job array takes. With N, the
// task's index counts from 0 (a Slurm array 0 to N - 1, a Kubernetes Indexed
// Job), so that a task run again alone still takes its own part.
ShardChoice ScheduledShard(std::optional<long long> count) {
  // Slurm's index wins when both variables are set. Without N, the Slurm array's own bounds decide
  // the part. With N the index counts from 0: "auto/4" with task id 2 gives part 3 of 4.
  const auto slurm = SchedulerNumber("SLURM_ARRAY_TASK_ID");
  if (slurm && !count) return SlurmArrayShard(*slurm);
  const char* name = slurm ? "SLURM_ARRAY_TASK_ID" : "JOB_COMPLETION_INDEX";
  const auto index = slurm ? slurm : SchedulerNumber(name);
  if (!index) throw UsageError("--shard auto: neither SLURM_ARRAY_TASK_ID nor JOB_COMPLETION_INDEX is set");
  // A Kubernetes Indexed Job tells each pod its index, but not how many there are.
  if (!count)
    throw UsageError("--shard auto: a Kubernetes job does not tell its number of completions; give --shard auto/N");
  // The index must fall in 0 to N - 1; the returned part counts from 1.
  if (*index < 0 || *index >= *count) {
    throw UsageError("--shard auto/" + std::to_string(*count) + ": " + name + " " + std::to_string(*index) +
                     " is not from 0 to " + std::to_string(*count - 1));
  }
  return {static_cast<int>(*index + 1), static_cast<int>(*count)};
}

// Accepts "K/N", "auto" and "auto/N", trimmed and in any case. "2/5" gives part 2 of 5. A bare "3"
// has no count and is refused, as are K = 0 and K > N.
ShardChoice Shard(const QString& text) {
  static const QRegularExpression form("^(auto|\\d+)(?:/(\\d+))?$");
  const auto match = form.match(text.trimmed().toLower());
  const auto refuse = [&] {
    return UsageError("--shard takes K/N with 1 <= K <= N, auto or auto/N, not \"" + text.toStdString() + "\"");
  };
  if (!match.hasMatch()) throw refuse();
  std::optional<long long> count;
  if (match.hasCaptured(2)) {
    bool ok = false;
    count = match.captured(2).toLongLong(&ok);
    // N is capped at one million, so both casts to int below fit. Digits too long for toLongLong
    // fail with ok false.
    if (!ok || *count < 1 || *count > 1000000) throw refuse();
  }
  if (match.captured(1) == "auto") return ScheduledShard(count);
  bool ok = false;
  const long long index = match.captured(1).toLongLong(&ok);
  if (!ok || !count || index < 1 || index > *count) throw refuse();
  return {static_cast<int>(index), static_cast<int>(*count)};
}

// Adds --help and the positional inputs besides the table. Because ParseRunOptions and RunUsage
// both call this, the two cannot disagree.
void DefineOptions(QCommandLineParser& parser) {
  for (const OptionSpec& spec : Specs) {
    const QStringList names = QString(spec.name) == "t" ? QStringList{"t", "template"} : QStringList{spec.name};
    parser.addOption(spec.valueName ? QCommandLineOption(names, spec.help, spec.valueName)
                                    : QCommandLineOption(names, spec.help));
  }
  parser.addHelpOption();
  parser.addPositionalArgument("inputs", "Photos and folders (the accepted pictures directly in them).", "PHOTO|FOLDER...");
}

// Each value is assigned only when its option is given, so OutputSettings keeps its own defaults
// otherwise. The switches --jpeg-keep-blocks and --tga-rle are always assigned, so they are false
// when absent.
void ReadOutput(const QCommandLineParser& p, OutputSettings& out) {
  if (p.isSet("to")) {
    out.Folder = FolderOption::ToFolder;
    out.OutputDir = p.value("to").toStdString();
  }
  if (p.isSet("format")) out.FormatIndex = Choose<int>("format", p.value("format"), Formats);
  if (p.isSet("quality")) out.JpegQuality = static_cast<int>(WholeNumber("quality", p.value("quality"), 1, 100));
  out.KeepJpegBlocks = p.isSet("jpeg-keep-blocks");
  if (p.isSet("bmp")) out.BmpDepth = Choose("bmp", p.value("bmp"), BmpDepths);
  if (p.isSet("tga")) out.TgaDepth = Choose("tga", p.value("tga"), MonoOr256Or24);
  out.TgaCompression = p.isSet("tga-rle");
  if (p.isSet("gif")) out.GifDepth = Choose("gif", p.value("gif"), GifDepths);
  if (p.isSet("gif-transparent")) {
    out.GifTransparent = true;
    out.GifTransparentColour = HexColour("gif-transparent", p.value("gif-transparent"));
  }
  if (p.isSet("gif-animation")) out.Animation = Choose("gif-animation", p.value("gif-animation"), Animations);
  if (p.isSet("tiff-compression")) {
    out.TiffCompressionKind = Choose("tiff-compression", p.value("tiff-compression"), TiffCompressions);
  }
  if (p.isSet("tiff-colors")) out.TiffDepth = Choose("tiff-colors", p.value("tiff-colors"), MonoOr256Or24);
  if (p.isSet("ico-size")) out.IcoSize = Choose("ico-size", p.value("ico-size"), IcoSizes);
  if (p.isSet("ico-colors")) out.IcoDepth = Choose("ico-colors", p.value("ico-colors"), IcoDepths);
  if (p.isSet("ico-transparent")) {
    out.IcoTransparent = true;
    out.IcoTransparentColour = HexColour("ico-transparent", p.value("ico-transparent"));
  }
}

// Pixel sizes are truncated by the int cast, so "800.9x600" gives 800 wide. Percentages keep their
// fractions and turn PixelMode off. Without either option this returns nothing, and Run falls back
// to the template's resize layer.
std::optional<ResizeSettings> ReadResize(const QCommandLineParser& p) {
  if (p.isSet("resize") && p.isSet("resize-percent")) throw UsageError("give --resize or --resize-percent, not both");
  ResizeSettings resize;
  if (p.isSet("resize")) {
    const auto [w, h] = Size("resize", p.value("resize"));
    resize.Width = static_cast<int>(w);
    resize.Height = static_cast<int>(h);
    return resize;
  }
  if (p.isSet("resize-percent")) {
    resize.PixelMode = false;
    std::tie(resize.WidthPercent, resize.HeightPercent) = Size("resize-percent", p.value("resize-percent"));
    return resize;
  }
  return std::nullopt;
}

RenameOverrides ReadRename(const QCommandLineParser& p) {
  RenameOverrides rename;
  if (p.isSet("rename")) rename.NamePattern = p.value("rename").toStdString();
  if (p.isSet("ext-pattern")) rename.ExtensionPattern = p.value("ext-pattern").toStdString();
  // Kept as text because whether it is a number or letters depends on the template's counter
  // style. CounterStartOf in the run command decides that once the design is loaded.
  if (p.isSet("counter-start")) rename.CounterStart = p.value("counter-start").toStdString();
  if (p.isSet("counter-step")) {
    rename.CounterStep = WholeNumber("counter-step", p.value("counter-step"), -1000000000LL, 1000000000LL);
  }
  if (p.isSet("case")) rename.CaseChange = static_cast<int>(WholeNumber("case", p.value("case"), 0, 6));
  return rename;
}

}  // namespace

// Qt's own parse errors, such as an unknown option or a missing value, become UsageError with Qt's
// text. --help returns before -t and the inputs are demanded, so it works alone. After that, a
// missing design or missing inputs are reported before any other value is checked.
RunOptions ParseRunOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  if (!parser.parse(arguments)) throw UsageError(parser.errorText().toStdString());
  RunOptions options;
  if (parser.isSet("help")) {
    options.Help = true;
    return options;
  }
  if (!parser.isSet("t")) throw UsageError("give the design with -t DESIGN.WTL");
  options.TemplatePath = parser.value("t").toStdString();
  for (const QString& input : parser.positionalArguments()) options.Inputs.push_back(input.toStdString());
  if (options.Inputs.empty()) throw UsageError("give at least one photo or folder");
  ReadOutput(parser, options.Output);
  options.Resize = ReadResize(parser);
  options.Rename = ReadRename(parser);
  if (parser.isSet("text-anchor")) options.TextAnchor = Choose("text-anchor", parser.value("text-anchor"), Anchors);
  if (parser.isSet("image-anchor")) {
    options.ImageAnchor = Choose("image-anchor", parser.value("image-anchor"), Anchors);
  }
  if (parser.isSet("overwrite")) options.Overwrite = Choose("overwrite", parser.value("overwrite"), Policies);
  // Without --jobs, the number of cores it may run on is used.
  options.Jobs = parser.isSet("jobs") ? static_cast<int>(WholeNumber("jobs", parser.value("jobs"), 1, 256))
                                      : UsableCores();
  if (parser.isSet("first-index")) {
    options.FirstIndex = WholeNumber("first-index", parser.value("first-index"), 0, 1000000000LL);
  }
  if (parser.isSet("shard")) {
    // The two cannot be combined, since a shard takes its counters from its place in the whole
    // run.
    if (parser.isSet("first-index")) throw UsageError("give --shard or --first-index, not both");
    options.Shard = Shard(parser.value("shard"));
  }
  options.DryRun = parser.isSet("dry-run");
  options.Json = parser.isSet("json");
  return options;
}

// section('\n', 2) drops the first two lines of Qt's help text, its own usage line and the blank
// line after it. This command's usage and description are put there instead.
QString RunUsage() {
  QCommandLineParser parser;
  DefineOptions(parser);
  return "Usage: stampora-batch run -t DESIGN.WTL [options] PHOTO|FOLDER...\n\n"
         "Applies a saved design to photos and writes one output per photo.\n\n" +
         parser.helpText().section('\n', 2);
}

}  // namespace stampora
