#include "core/logging/DebugLogging.h"

#include "engine/reflection/TypeRegistry.h"

namespace Halvix::DebugLogging {

namespace {

constexpr std::string_view CategoryEnd = ": ";

bool IsGeneric(const std::string& typeName) {
    return typeName.find('<') != std::string::npos;
}

void AddChosenCategory(CategorySet& categories, const Engine::TypeInfo& type, const std::string& category) {
    if (IsGeneric(type.FullName())) {
        Write(LogType::Error, InternalCategory,
              "Cannot specify category on a generic type (" + type.Name() + ")");
    } else if (category == Uncategorised || category == InternalCategory) {
        Write(LogType::Error, InternalCategory, "Cannot use " + category + " as a category name");
    } else {
        categories.insert(category);
    }
}

Handler& RegisterHandler() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (Handler* installed = runtime.Find<Handler>()) return *installed;

    Engine::Log& log = runtime.Get<Engine::Log>();
    const CategorySet categories = Categories();
    const auto handler = std::make_shared<Handler>(categories, log.GetHandler());
    runtime.Provide<Handler>(handler);
    handler->EnableCategory(InternalCategory, LogTypeFlags(true), false);
    log.SetHandler([handler](LogType type, const std::string& line) { handler->Write(type, line); });
    Write(LogType::Log, InternalCategory, "Registered handler");

    LogTypeFlags problemsOnly(true);
    problemsOnly.Set(LogType::Log, false);
    for (const std::string& category : categories) handler->EnableCategory(category, problemsOnly, false);
    handler->EnableCategory(Uncategorised, LogType::Log, true);
    return *handler;
}

}  // namespace

Handler::Handler(CategorySet validCategorySet, Engine::Log::Handler defaultHandler)
    : defaultHandler(std::move(defaultHandler)), categorySet(std::move(validCategorySet)) {}

void Handler::Write(LogType type, const std::string& line) const {
    const std::string tag = line.substr(0, line.find(CategoryEnd));
    const bool listed = tag.size() < line.size() && categorySet.contains(tag);
    const bool passes = type == LogType::Exception || FlagsOf(listed ? tag : Uncategorised).Get(type);
    if (passes && defaultHandler) defaultHandler(type, line);
}

void Handler::EnableCategory(const std::string& category, LogTypeFlags flags, bool additive) {
    if (flags.Empty()) {
        enabledCategoryMap.erase(category);
        return;
    }
    if (additive) flags.Add(FlagsOf(category));
    enabledCategoryMap.insert_or_assign(category, flags);
}

void Handler::EnableCategory(const std::string& category, LogType type, bool enabled) {
    LogTypeFlags flags = FlagsOf(category);
    flags.Set(type, enabled);
    EnableCategory(category, flags, false);
}

Engine::Log::Handler Handler::Embed(Engine::Log::Handler handler) {
    return std::exchange(defaultHandler, std::move(handler));
}

LogTypeFlags Handler::FlagsOf(const std::string& category) const {
    const auto found = enabledCategoryMap.find(category);
    return found == enabledCategoryMap.end() ? LogTypeFlags() : found->second;
}

std::string GetLogCategory(const std::type_info& type) {
    const std::string name = Engine::FullNameOf(type);
    return IsGeneric(name) ? Uncategorised : name;
}

void Write(LogType type, const std::string& category, const std::string& message) {
    Engine::Service<Engine::Log>().Write(type, category + std::string(CategoryEnd) + message);
}

CategorySet Categories() {
    CategorySet categories{Uncategorised, InternalCategory};
    for (const Engine::TypeInfo* type : Engine::Service<Engine::TypeRegistry>().Types()) {
        for (const auto& attribute : type->AllAttributes()) {
            if (const auto* chosen = dynamic_cast<const CategoryAttribute*>(attribute.get())) {
                AddChosenCategory(categories, *type, chosen->category);
            }
        }
        if (type->DerivesFrom(Engine::TypeOf<IDebugLogType>()))
            categories.insert(GetLogCategory(type->NativeType()));
    }
    return categories;
}

void EnableCategory(const std::string& category, LogType type, bool enabled) {
    RegisterHandler().EnableCategory(category, type, enabled);
}

void EnableCategorySet(const CategorySet& categorySet, LogTypeFlags flags, bool additive) {
    Handler& handler = RegisterHandler();
    for (const std::string& category : categorySet) handler.EnableCategory(category, flags, additive);
}

Engine::Log::Handler EmbedHandler(Engine::Log::Handler handler) {
    return RegisterHandler().Embed(std::move(handler));
}

}  // namespace Halvix::DebugLogging
