#pragma once

class PriceView
{
};
