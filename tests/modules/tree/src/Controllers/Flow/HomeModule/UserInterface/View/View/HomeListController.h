#pragma once

class HomeListController
{
};
