#pragma once

// The application's compiled-in resources (resources/CMakeLists.txt).
int qInitResources_app_resources();
int qCleanupResources_app_resources();

// The application's resources taken away while it lives (the documents among them), as in a
// build that does not carry them.
class WithoutApplicationResources
{
public:
    WithoutApplicationResources() { qCleanupResources_app_resources(); }
    ~WithoutApplicationResources() { qInitResources_app_resources(); }
    WithoutApplicationResources(const WithoutApplicationResources&) = delete;
    WithoutApplicationResources& operator=(const WithoutApplicationResources&) = delete;
};
