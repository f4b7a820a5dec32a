/*
 * Converts a layer list to and from JSON. DescribeDesign writes one object per layer: its kind
 * name, then every field that the layer's block visitor and string-field visitor yield, each
 * turned to JSON by the matching ToJson overload. DesignFromJson reverses this. A FieldReader
 * takes the kind, a blank layer of that kind is filled through the same visitors calling the
 * matching Read overload, and any key the visitors did not take is rejected. Every failed check
 * throws DesignJsonError prefixed with the layer's 1-based position.
 */
#include "cli/design_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

#include "engine/layers/layer_kinds.h"
#include "engine/text_codec.h"

namespace stampora {

namespace {

// Colours read "#RRGGBB"; a value with its high byte set stays a number so
// that it survives the round trip.
QJsonValue ToJson(Colour c) {
  if (c >> 24) return static_cast<double>(c);
  return QString::asprintf("#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
}
QJsonValue ToJson(Int v) { return v; }
QJsonValue ToJson(Flag v) { return v; }
QJsonValue ToJson(Real v) { return v; }
// Going through unsigned char maps bytes above 127 to U+0080..U+00FF rather than to negative code
// points; the AnsiChar Read accepts exactly this range back.
QJsonValue ToJson(AnsiChar v) { return QString(QChar(static_cast<unsigned char>(v))); }
QJsonValue ToJson(const DiamondPolygon& points) {
  QJsonArray array;
  for (const IntPoint& p : points) array.append(QJsonArray{p.X, p.Y});
  return array;
}
QJsonValue ToJson(const std::string& text) { return QString::fromStdString(text); }
QJsonValue ToJson(const std::vector<std::u16string>& lines) {
  QJsonArray array;
  for (const auto& line : lines) array.append(QString::fromStdU16String(line));
  return array;
}

// Holds a reference to the object, so the object must outlive the reader. Every key taken is
// recorded in used_ so that RejectUnknownKeys can find leftovers.
class FieldReader {
 public:
  FieldReader(const QJsonObject& object, std::string where) : object_(object), where_(std::move(where)) {}

  // A missing key throws, so every field of the layer is required.
  QJsonValue Take(const char* key) {
    if (!object_.contains(key)) Fail(std::string("has no \"") + key + "\"");
    used_.insert(key);
    return object_.value(key);
  }

  void Read(const char* key, Int& v) { v = static_cast<Int>(Number(key, -2147483648.0, 2147483647.0)); }
  void Read(const char* key, Flag& v) { v = static_cast<Flag>(Number(key, 0, 255)); }
  void Read(const char* key, Real& v) {
    const QJsonValue value = Take(key);
    if (!value.isDouble()) Fail(std::string("\"") + key + "\" must be a number");
    v = value.toDouble();
  }
  void Read(const char* key, AnsiChar& v) {
    const QString text = Take(key).toString();
    // A non-string value becomes an empty QString here and fails the size check.
    if (text.size() != 1 || text[0].unicode() > 255) Fail(std::string("\"") + key + "\" must be one character");
    v = static_cast<AnsiChar>(text[0].unicode());
  }
  void Read(const char* key, Colour& v) {
    const QJsonValue value = Take(key);
    bool ok = false;
    // For "#FF8000", mid(1) gives six hex digits, rgb becomes 0xFF8000 and the parts are 255, 128,
    // 0. A bad digit leaves ok false, and Fail then throws.
    if (value.isString() && value.toString().size() == 7 && value.toString().startsWith('#')) {
      const unsigned rgb = value.toString().mid(1).toUInt(&ok, 16);
      v = MakeColour(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    } else if (value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 4294967295.0) {
      v = static_cast<Colour>(value.toDouble()), ok = true;
    }
    if (!ok) Fail(std::string("\"") + key + "\" must be a colour \"#RRGGBB\"");
  }
  void Read(const char* key, DiamondPolygon& v) {
    const QJsonArray points = Take(key).toArray();
    if (points.size() != 5) Fail(std::string("\"") + key + "\" must hold five [x, y] points");
    for (int i = 0; i < 5; ++i) {
      const QJsonArray p = points[i].toArray();
      if (p.size() != 2 || !p[0].isDouble() || !p[1].isDouble()) Fail(std::string("\"") + key + "\" must hold five [x, y] points");
      v[i] = {p[0].toInt(), p[1].toInt()};
    }
  }
  void Read(const char* key, std::string& v) {
    const QJsonValue value = Take(key);
    if (!value.isString()) Fail(std::string("\"") + key + "\" must be a string");
    v = value.toString().toStdString();
  }
  void Read(const char* key, std::vector<std::u16string>& lines) {
    const QJsonValue value = Take(key);
    if (!value.isArray()) Fail(std::string("\"") + key + "\" must be an array of strings");
    for (const QJsonValue& line : value.toArray()) {
      if (!line.isString()) Fail(std::string("\"") + key + "\" must be an array of strings");
      lines.push_back(line.toString().toStdU16String());
    }
  }

  // Must run after all the reads, since only then does used_ hold every key the layer knows.
  void RejectUnknownKeys() {
    for (const QString& key : object_.keys()) {
      if (!used_.contains(key.toStdString())) Fail("has the unknown key \"" + key.toStdString() + "\"");
    }
  }

  [[noreturn]] void Fail(const std::string& what) { throw DesignJsonError(where_ + " " + what); }

 private:
  double Number(const char* key, double low, double high) {
    const QJsonValue value = Take(key);
    const double number = value.toDouble();
    if (!value.isDouble() || number != static_cast<double>(static_cast<long long>(number)) || number < low || number > high) {
      Fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(static_cast<long long>(low)) +
           " to " + std::to_string(static_cast<long long>(high)));
    }
    return number;
  }

  const QJsonObject& object_;
  std::string where_;
  std::set<std::string> used_;
};

template <class Block>
void WriteBlock(QJsonObject& object, const Block& block) {
  // The visitor's int argument is unused. Overload resolution picks the ToJson for each field's
  // type.
  Block::VisitFields(block, [&](const char* name, int, const auto& value) { object.insert(name, ToJson(value)); });
}

template <class Block>
void ReadBlock(FieldReader& reader, Block& block) {
  Block::VisitFields(block, [&](const char* name, int, auto& value) { reader.Read(name, value); });
}

QJsonObject Describe(const TLayer& layer) {
  const std::string_view kind = KindName(layer.Kind);
  QJsonObject object{{"kind", QString::fromUtf8(kind.data(), kind.size())}};
  VisitLayer(layer, [&]<class Layer>(const Layer& typed) {
    WriteBlock<LayerBlock<Layer>>(object, typed);
    ForEachStringField(typed, [&](const auto& field, const auto& value) { object.insert(field.Name, ToJson(value)); });
  });
  return object;
}

// An unknown kind fails before any field is read. The blank layer's fields are then overwritten by
// the reads.
std::unique_ptr<TLayer> MakeLayer(FieldReader& reader, const std::string& name) {
  const auto kind = KindNamed(name);
  if (!kind) reader.Fail("has the unknown kind \"" + name + "\"");
  return WithLayerClass(*kind, [&]<class Layer>() -> std::unique_ptr<TLayer> {
    auto layer = MakeBlankLayer<Layer>(LayerSeed{});
    ReadBlock<LayerBlock<Layer>>(reader, *layer);
    ForEachStringField(*layer, [&](const auto& field, auto& value) { reader.Read(field.Name, value); });
    return layer;
  });
}

}  // namespace

QByteArray DescribeDesign(const LayerList& design) {
  QJsonArray layers;
  for (const auto& layer : design) layers.append(Describe(*layer));
  return QJsonDocument(QJsonObject{{"layers", layers}}).toJson(QJsonDocument::Indented);
}

LayerList DesignFromJson(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (document.isNull()) throw DesignJsonError("not JSON: " + error.errorString().toStdString());
  // A top-level array gives an empty object, which then fails the "layers" check.
  const QJsonObject root = document.object();
  if (!root.value("layers").isArray()) throw DesignJsonError("the design has no \"layers\" array");
  if (root.size() != 1) throw DesignJsonError("the design has keys other than \"layers\"");
  LayerList design;
  int index = 0;
  for (const QJsonValue& value : root.value("layers").toArray()) {
    // A non-object entry becomes an empty object, so it fails with "has no kind".
    const QJsonObject object = value.toObject();
    FieldReader reader(object, "layer " + std::to_string(++index));
    const std::string kind = reader.Take("kind").toString().toStdString();
    design.Append(MakeLayer(reader, kind));
    // Runs after MakeLayer has taken every field the kind knows, together with "kind" itself.
    reader.RejectUnknownKeys();
  }
  return design;
}

}  // namespace stampora
