/*
 * Keeps the current cloud service in per-run state, beginning with a folder service built from the
 * engine's settings.
 */
#include "platform/storage/CloudSaves.h"

#include "platform/app/Engine.h"
#include "platform/base/PerRun.h"
#include "platform/storage/FolderCloudSaves.h"

namespace {

struct InstalledCloud {
    std::unique_ptr<CloudSaves> service = std::make_unique<FolderCloudSaves>(Engine::Settings().cloudFolder);
};

} // namespace

CloudSaves& CloudSaves::Service() {
    return *PerRun<InstalledCloud>().service;
}

// The replaced service is destroyed here, so a reference from Service() must not be kept across
// this call.
void CloudSaves::Install(std::unique_ptr<CloudSaves> service) {
    PerRun<InstalledCloud>().service = std::move(service);
}
