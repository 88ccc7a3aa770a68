#pragma once
// Why a file could not be read or saved, in the edition's words.
#include <string>

#include "platform/errors.h"
#include "texts/edition.h"

namespace texts {

struct FileReasonTexts {
    Text notFound;
    Text noPermission;
    Text readOnlyFile;
    Text readOnlyDisk;
    Text isFolder;
    Text notAFile;
    Text diskFull;
    Text keptChanging;
    Text linkCircle;
    Text nameTooLong;
    Text nameTaken;
    Text diskError;
    Text otherError;  // followed by the system's number of the error
};

const FileReasonTexts& fileReasonTexts(Edition e);

// What went wrong, naming the file: for a file that could not be used, why in the
// edition's words followed by the file in parentheses; for any other error, its own
// description.
std::string reasonOf(Edition e, const platform::RuntimeError& error);

}  // namespace texts
