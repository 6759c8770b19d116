// Backends' answers and errors.
#pragma once

#include "foundation/records/dormant/Dormant.h"
#include "foundation/state/Constants.h"

namespace pellora::dormant {

struct ServerStatusResponse {
    int status = 0;
    NullableText msg;

    RECORD_FIELDS(status, msg)
};

/// The envelope of the in-house backend's answers.
struct KORUResponse {
    int status = 0;
    NullableText statusMsg;
    int errorCode = 0;
    NullableText errorMsg;
    int http_status = 0;
    JsonValue data;

    RECORD_FIELDS(status, statusMsg, errorCode, errorMsg, http_status, data)
};

struct App42Exception {
    int httpErrorCode = 0;
    int appErrorCode = 0;
    NullableText message;
    NullableText details;

    RECORD_FIELDS(httpErrorCode, appErrorCode, message, details)
};

/// A callback that waits to be given its answer.
struct queueCallbackData {
    CallBackDelegate callBackMethod;
    std::any serverResp;
    int respType = 0;
};

}  // namespace pellora::dormant
