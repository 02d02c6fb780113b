#pragma once

// Where the URL form encoding puts a request's parameters.
enum class URLEncoding {
    // In the query string for GET, HEAD and DELETE, in a form body for every other method.
    methodDependent,
    // Always in a form body.
    httpBody,
};
