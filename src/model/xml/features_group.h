// The XML group with the feature words.
#pragma once

#include "model/xml/settings_writer.h"
#include "records/features.h"

namespace zt {

FeatureWords GetFeaturesFromXML_new(const XmlFile& xml);
void WriteFeatures(SettingsWriter& writer, FeatureWords words);

}  // namespace zt
