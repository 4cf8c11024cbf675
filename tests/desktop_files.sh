#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
set -euo pipefail
dir="$1/resources/desktop"
desktop-file-validate "$dir/com.vantrel.Quillora.desktop"
appstreamcli validate --no-net "$dir/com.vantrel.Quillora.metainfo.xml"
