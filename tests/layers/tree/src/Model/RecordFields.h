#pragma once

struct RecordFields {
    int count = 0;
};
