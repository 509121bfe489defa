#pragma once

#include "platform/base/Ref.h"

#include <string>

/// Shared data, read from its folder of `content/` on first use and kept for the run. Each type is declared with
/// `REGISTER_ASSET`. One made in code belongs to whoever made it.
class Asset : public Object {
public:
    /// Its path within its folder, without the ending. Empty for one made in code or written in place.
    const std::string& AssetName() const { return _assetName; }

private:
    friend class ContentStore;

    std::string _assetName;
};
