@1 sky night
[loading]
[wait 0.5] [music off]
[music 4 fade] [fade]
@2 park night
[tap]
@3 | gal neutral wave | close
あおば公園。ベンチの水を袖でぬぐい、\n[ギャル]は俺を座らせた。\n正面にしゃがんで、てのひらを出す。\n「ん。出して」
[question 2]
* 財布 [gal -2] -> 225
* 足 [gal +9] -> 227
* お手 [gal +4] -> 226
