#pragma once
/// The application the host runs: the game implements this interface, the host (window or
/// drive tool) creates it through `createApplication` and calls it at launch and when the
/// process goes to the background and back. The per-frame work is the director's.
#include <string>

namespace eng {

/// What the host knows when it starts the application.
struct LaunchOptions {
    /// Writable data folder (exists when the application is created).
    std::string dataDir;
    /// Folder of the packaged resources (the default file source's root).
    std::string resourceDir;
    /// A configuration file given on the command line ("" when none).
    std::string configFile;
    /// "host:port" of an address directory to use instead of a local server ("" when none).
    std::string directory;
    /// True when running without a window (the drive tool, tests).
    bool headless = false;
};

class Application {
public:
    virtual ~Application() = default;
    /// Sets the engine up and runs the first scene; false aborts the start.
    virtual bool launch() = 0;
    /// The window was hidden or minimised: pause the director, the music.
    virtual void enterBackground() = 0;
    /// The window is back.
    virtual void enterForeground() = 0;
};

/// Made by the game (or a test); the host owns the result. A build without a game application
/// gets a default that reports that none is linked and returns null.
Application* createApplication(const LaunchOptions& options);

} // namespace eng
