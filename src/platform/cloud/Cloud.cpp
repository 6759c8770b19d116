/*
 * Turns the single-document writes into batches of one write, so a driver that implements commit
 * serves them too.
 */
#include "platform/cloud/Cloud.h"

#include "platform/RandomToken.h"

namespace pellora::platform {

void Cloud::set(std::string collection, std::string id, Fields fields, Lifetime owner, OnOutcome then) {
    commit(WriteBatch().set(std::move(collection), std::move(id), std::move(fields)), std::move(owner),
           std::move(then));
}

std::string Cloud::add(std::string collection, Fields fields, Lifetime owner, OnOutcome then) {
    // The id is made on the device, so the caller has it before the write is answered; only `then`
    // tells whether the document was stored.
    std::string id = randomToken();
    set(std::move(collection), id, std::move(fields), std::move(owner), std::move(then));
    return id;
}

void Cloud::remove(std::string collection, std::string id, Lifetime owner, OnOutcome then) {
    commit(WriteBatch().remove(std::move(collection), std::move(id)), std::move(owner), std::move(then));
}

}  // namespace pellora::platform
