#pragma once
// A design as JSON: every persisted field of every layer, so that designs can
// be scripted and compared. The layer kinds and field names are those of the
// template file.

#include <QByteArray>

#include <stdexcept>

#include "engine/layers/layer_list.h"

namespace stampora {

// A JSON document that does not describe a design; what() names the layer
// and key at fault.
class DesignJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

QByteArray DescribeDesign(const LayerList& design);

// Every key must be present and none unknown.
LayerList DesignFromJson(const QByteArray& json);

}  // namespace stampora
