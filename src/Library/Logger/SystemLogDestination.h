#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>

class SystemLogSink;

// The logger's system-log destination: formats an entry and hands it to a SystemLogSink.
class SystemLogDestination : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit SystemLogDestination(std::shared_ptr<SystemLogSink> systemSink);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override { }

private:
    std::shared_ptr<SystemLogSink> sink_;
};
