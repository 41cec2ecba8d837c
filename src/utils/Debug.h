#pragma once

#include "platform/core/Value.h"

/// The one logging facade. A message whose level shares a bit with the mask goes to the trace output and to the
/// developer console. Warnings, errors and failed assertions are followed by the stack of context entries.
namespace utils::Debug {

inline constexpr int LOG_LEVEL_VERBOSE = 1;
inline constexpr int LOG_LEVEL_INFO = 2;
inline constexpr int LOG_LEVEL_NORMAL = 4;
inline constexpr int LOG_LEVEL_IMPORTANT = 8;
inline constexpr int LOG_LEVEL_CRITICAL = 16;

inline constexpr int LOG_ENABLE_GLOBAL = 31;
inline constexpr int LOG_ENABLE_ALL = 2147483647;
inline constexpr int LOG_DISABLE_ALL = 0;

inline constexpr bool LOG_DONT_THROW_ERROR = false;
inline constexpr bool LOG_ALLOW_THROW_ERROR = true;

inline constexpr std::string_view LOG_CHANNEL_DEFAULT = "default";
inline constexpr std::string_view LOG_CHANNEL_MULTIPLAYER = "multiplayer";
inline constexpr std::string_view LOG_CHANNEL_AI = "AI";
inline constexpr std::string_view LOG_CHANNEL_SMARTFOX = "smartFox";
inline constexpr std::string_view LOG_CHANNEL_RESOURCE_MANAGER = "RM";
inline constexpr std::string_view LOG_CHANNEL_ACCOUNT = "Account";
inline constexpr std::string_view LOG_CHANNEL_ASSETS = "assets";
inline constexpr std::string_view LOG_CHANNEL_RESORCES = "resorces";
inline constexpr std::string_view LOG_CHANNEL_PVP = "pvp";
inline constexpr std::string_view LOG_CHANNEL_USER_INTERACTION = "UserIA";
inline constexpr std::string_view LOG_CHANNEL_REMOTING = "remote";
inline constexpr std::string_view LOG_CHANNEL_REMOTING_RAW = "RAWremote";
inline constexpr std::string_view LOG_CHANNEL_STATE_MACHINES = "SM";
inline constexpr std::string_view LOG_CHANNEL_VIRAL = "viral";
inline constexpr std::string_view LOG_CHANNEL_VALIDATION = "validation";
inline constexpr std::string_view LOG_CHANNEL_MINIGAME = "minigame";
inline constexpr std::string_view LOG_CHANNEL_OPEN_GRAPH = "openGraph";
inline constexpr std::string_view LOG_CHANNEL_RAND = "rand";
inline constexpr std::string_view LOG_CHANNEL_TUTORIAL = "tutorial";
inline constexpr std::string_view LOG_CHANNEL_MONETIZATION = "$$$";
inline constexpr std::string_view LOG_CHANNEL_STRINGS = "strings";
inline constexpr std::string_view LOG_CHANNEL_ELO = "elo";
inline constexpr std::string_view LOG_CHANNEL_METRIC = "metric";

/// The mask starts as normal, important and critical.
void setLogLevel(int mask);
/// The trace output; on from the start.
void setLogToConsole(bool on);
/// The developer console; on from the start.
void setLogToInAppConsole(bool on);
/// Off from the start. When on, error() and assertThat() throw after logging unless their caller forbids it.
void setThrowExceptionOnError(bool on);

void log(std::string_view message, std::string_view channel = LOG_CHANNEL_DEFAULT, int level = LOG_LEVEL_NORMAL);
/// The style class shows on the console only.
void logHtml(std::string_view message, std::string_view styleClass, std::string_view channel = LOG_CHANNEL_DEFAULT,
             int level = LOG_LEVEL_NORMAL);
void logSeparator(std::string_view message, std::string_view channel = LOG_CHANNEL_DEFAULT,
                  int level = LOG_LEVEL_NORMAL);
void tagedLog(std::string_view tag, std::string_view message, std::string_view channel = {},
              int level = LOG_LEVEL_NORMAL);

void warning(std::string_view message, int level = LOG_LEVEL_IMPORTANT);
void tagedWarning(std::string_view tag, std::string_view message, int level = LOG_LEVEL_IMPORTANT);
void error(std::string_view message, int level = LOG_LEVEL_CRITICAL, bool allowThrow = LOG_ALLOW_THROW_ERROR);
/// A failure is logged whatever the mask. Returns the condition, so that the caller can back out.
bool assertThat(bool condition, std::string_view message, bool allowThrow = LOG_ALLOW_THROW_ERROR);

void pushInfo(std::string_view name, platform::Value value);
void popInfo(int count = 1);
void cleanInfo();
std::string dumpInfoToString();

/// Keeps a context entry on the stack until the end of the scope.
class ScopedInfo {
public:
    ScopedInfo(std::string_view name, platform::Value value) { pushInfo(name, std::move(value)); }
    ScopedInfo(const ScopedInfo&) = delete;
    ScopedInfo& operator=(const ScopedInfo&) = delete;
    ~ScopedInfo() { popInfo(); }
};

} // namespace utils::Debug
