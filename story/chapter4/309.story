@1 izakaya_front night | gal neutral hip
[wait 0.5] [music 8]
gal: んじゃ、場所かえよ。\nここだと常連に、つまみにされる。
@2 | gal neutral left | ore neutral right
ore: また公園？\nきょうは靴、脱がなくていいよな。
@3 | gal wink point | close pan-left
gal: もっといいとこ。\nこの町の内緒話が、ぜんぶ集まって、\n一個も出てこない店。
@4 | ore wry chin
そんな店があるなら、\nゴンダを一週間、あずけたい。
@5 street night down | gal away back
[ギャル]は、もう歩きだしている。\n疲れているはずなのに、\n背すじだけは、ぴんと伸びていた。 [effect SE_WALK_W]
@6 | ore worried wave
ore: あの、俺、いま所持金が\n三けたなんだけど！
@7 downtown night | gal away-wave distant right | ore away far-left
返事のかわりに、ひらひらと手が揺れた。\n追いかける。誰かの背中を、\n隠れずに追うのは、今週はじめてだ。 [effect SE_DASH0]
@8 bar_front night | close pan-up
[music off fade] [fade]
-> 310
