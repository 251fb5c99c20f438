/*
 * Turns JSON values into the types tuning records use, leaving range and type checks to JsonReader
 * so its messages name the place. The range readers first check the field names, then read both
 * ends.
 */
#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

float TuningReaders::Seconds(const JsonReader& json) { return json.FloatIn(0.0f, kMaxSeconds); }

float TuningReaders::Alpha(const JsonReader& json) { return json.FloatIn(0.0f, 1.0f); }

Engine::Ease TuningReaders::Ease(const JsonReader& json) {
    auto ease = Engine::ParseEase(json.String());
    // Fail has to throw: the next line dereferences the optional, which is empty here.
    if (!ease) json.Fail("the name of an ease (Linear, InSine, OutSine, InOutSine, ... InOutBounce)");
    return *ease;
}

Engine::Vector3 TuningReaders::Vector3(const JsonReader& json) {
    return json.Vec3();
}

Engine::AnimationCurve TuningReaders::Curve(const JsonReader& json) {
    try {
        return Engine::AnimationCurve::FromJson(json.node(), json.where());
    } catch (const Engine::AnimationCurve::ParseError& e) {
        // Rethrown with the file name in front, as the ResourceError a caller of the settings
        // loader can catch.
        throw Engine::ResourceError(json.file() + ": " + e.what());
    }
}

FloatRange TuningReaders::FloatRangeOf(const JsonReader& json) {
    json.ExpectFields({"From", "To"});
    return {json["From"].Float(), json["To"].Float()};
}

FloatRange TuningReaders::SecondsRangeOf(const JsonReader& json) {
    json.ExpectFields({"From", "To"});
    return {Seconds(json["From"]), Seconds(json["To"])};
}

IntRange TuningReaders::IntRangeOf(const JsonReader& json) {
    json.ExpectFields({"From", "To"});
    return {json["From"].Int(), json["To"].Int()};
}
