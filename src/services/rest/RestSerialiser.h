#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonHelper.h"

namespace Halvix {

/// Writes the object bodies of requests, and reads the bodies of responses, in one format.
class IRestSerialiser {
public:
    virtual ~IRestSerialiser() = default;

    virtual std::string Serialise(ValueSource requestObject) const = 0;
    virtual void DeserialiseInto(ValueTarget target, std::string_view responseData) const = 0;
    virtual std::string RequestContentType() const = 0;
    /// A leading "*" stands for any text.
    virtual std::vector<std::string> ReponseContentTypeList() const = 0;

    template <class T>
    T Deserialise(std::string_view responseData) const {
        T value{};
        DeserialiseInto(ValueTarget::Of(value), responseData);
        return value;
    }

    /// Settings for a format that has a use for them.
    std::string rootElement, xmlNamespace, dateFormat;
};

class IJsonSerialiser : public IRestSerialiser {};
class IXmlSerialiser : public IRestSerialiser {};

/// JSON with public members and no type names. Requests and clients use it until they are given another.
class JsonSerialiserCommon : public IJsonSerialiser {
public:
    std::string Serialise(ValueSource requestObject) const override {
        return JsonHelper::SerialiseObject(requestObject, false, JsonTypeHandling::Off);
    }
    void DeserialiseInto(ValueTarget target, std::string_view responseData) const override {
        JsonHelper::DeserialiseInto(target, responseData, false, JsonTypeHandling::Off);
    }
    std::string RequestContentType() const override { return "application/json"; }
    std::vector<std::string> ReponseContentTypeList() const override {
        return {"application/json", "text/json", "text/x-json", "text/javascript", "*+json"};
    }
};

}  // namespace Halvix
