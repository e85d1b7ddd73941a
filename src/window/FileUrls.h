// File names carried as URLs (drops, the platform's file dialog): a local
// file URL names its file by percent-encoded bytes, which need not be valid
// in any encoding, so they are decoded byte for byte.
#pragma once

#include <QUrl>

#include <optional>
#include <string>

/// The exact bytes of the local file name that `url` carries, or nothing
/// when it names no local file.
std::optional<std::string> LocalFileName(const QUrl& url);
