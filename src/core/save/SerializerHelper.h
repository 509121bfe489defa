#pragma once

#include "platform/base/Log.h"
#include "platform/storage/XmlRecord.h"

/// Turns a save record into XML text and back.
template <class T>
struct SerializerHelper {
    static std::string ObjectToXml(T record) { return record.Xml().Write(); }

    /// Nothing, after a warning, for a damaged text.
    static std::optional<T> TryXmlToObject(std::string_view xml) {
        T record;
        if (const std::optional<std::string> fault = record.Xml().Read(xml)) {
            Log::Warning("ERROR IN LOADED XML FILE: {}", *fault);
            return std::nullopt;
        }
        return record;
    }

    /// A damaged text gives the default record.
    static T XmlToObject(std::string_view xml) { return TryXmlToObject(xml).value_or(T{}); }
};
