@1 station_front dusk | kano date away | wide
[wait 0.5] [music 13]
@2 crossing dusk | ore serious | close pan-right | focus
ore: 待ってくれ。\n……いまの鍵、どこのだ？
@3 station_front dusk | kano date away back right | ore away far-left
言ってしまった。\n探偵禁止令は、日没をもって失効した。\n[ギャル]には、あとで謝る。
@4 station_front day | house_key | flashback
思い出せ。きょうの俺は、\nめずらしく彼女をよく見ていた。\n朝、この駅で、指の先に何があった？
@5 station_front dusk | kano date closed | close
彼女は、ゆっくりふり向いた。\n笑顔を作るのに、一秒かかった。
@6 | kano date smile clasp right | ore away far-left
kano: どこのって、うちの鍵だよ。\nメゾン小春の、二〇三号室。
@7 | bell_key
ore: ずいぶん古そうだったけど。\n蔵でも開きそうな。
@8 | kano date evasive | close
kano: 古いアパートだもん。\n鍵は、あれ一本しか持ってないよ。\n……ほんとだよ？
[timed 0]
* そうだっけ -> 429
* 家の鍵に\n鈴はない [hit] -> 430
timeout -> 445
