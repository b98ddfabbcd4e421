// The values and limits that a model's description gives for the printer and its devices.
#pragma once

#include "model/xml_reader.h"
#include "records/printer_records.h"
#include "records/selector_records.h"
#include "support/limits.h"

namespace zt {

enum class Selector { Value, Minimum, Maximum };

PrintParam GetDevmodePrintParamFromXML(const XmlFile& xml, Selector selector);
PhotocellParam GetPhotocellParamFromXML_new(const XmlFile& xml, Selector selector);
ShiftOptimParam GetShiftOptimParamFromXML_new(const XmlFile& xml, Selector selector);
DispenserParam GetDispenserParamFromXML(const XmlFile& xml, Selector selector);
CutterParam GetCutterParamFromXML(const XmlFile& xml, Selector selector);
ScannerParam GetScannerParamFromXML(const XmlFile& xml, Selector selector);
ApplicatorParam GetQMXParamFromXML(const XmlFile& xml, Selector selector);
KRMiParam GetKRMiParamFromXML_new(const XmlFile& xml, Selector selector);
KRMcParam GetKRMcParamFromXML(const XmlFile& xml, Selector selector);
CorvexParam GetCorvexParamFromXML(const XmlFile& xml);

template <class Record>
LimitRecords<Record> ReadLimits(const XmlFile& xml, Record (*reader)(const XmlFile&, Selector)) {
    return {reader(xml, Selector::Minimum), reader(xml, Selector::Value), reader(xml, Selector::Maximum)};
}

}  // namespace zt
