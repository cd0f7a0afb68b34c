#pragma once

#include "download/download_refusal.h"
#include "folder/installation.h"

#include <QString>

#include <vector>

namespace ui {

// Why a download, or a file of it, is not installed, in the window's words: from its kind, with
// libarchive's and the system's reasons in their own words.
QString RefusalText(const download::DownloadRefusal& refusal);

// The heading, then one line per file or download that was not installed, with why.
folder::ListReport DescribeInstallFailures(const QString& heading, const std::vector<folder::InstallFailure>& failures);

} // namespace ui
