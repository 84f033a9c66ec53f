@1 downtown dusk
[loading]
[wait 0.5] [music off]
@2 | kano date walk neutral left | ore walk neutral right | wide
[tap]
[music 17 fade] [fade]
@3 | kano date walk closed left | ore walk evasive right
外は、もう夕方だった。\n駅までの道を、感想を言いながら歩く。\n後半を見ていない者どうしで。
@4 | kano date wry clasp
kano: いい映画だったね。\nとくに、最後の……あの、最後のところ。
@5 | kano date smile left | ore wry right
あそこはよかった、と俺も言った。\n音楽もよかった。椅子もよかった。\nほめる所が尽きたころ、駅に着いた。
@6 station_front dusk | ore smile scratch
ore: きょうは、ありがとな。\n誘ってくれて、うれしかったよ。
@7 | kano date tender | close
「わたしも。ほんとうに楽しかった」\n彼女は、ひとつずつ確かめるように言った。\n卒業式の日に、教室を見まわす顔で。
@8 crossing dusk | kano date sad clasp left | ore worried right | wide | crossing_alarm
線路ぎわで、\nどちらも動かなかった。\n踏切が、鳴りはじめる。\n彼女が、すっと息を吸った。
@9 crossing dusk train | kano date sad clasp
[wait 5] [music 19]
[wait 4] [effect SE_TRAIN2]
[wait 3] [music off fade]
@10 still12
[wait 4] [effect SE_SUZU]
[tap]
@11 crossing dusk | bell_key
[wait 3]
電車が去って、鈴の音だけが残った。\n彼女の足もとに、古い真鍮の鍵。\nかばんから、こぼれたのだ。
@12 | kano date shock | face
[fade]
@15 | kano date evasive clasp bell_key left | ore surprised right
かるたの決勝みたいな速さで、彼女は拾った。\n握った手の中で、鈴がまだ鳴っている。 [music 11]
@16 | kano date worried clasp | close pan-left
kano: ……いまの、聞こえた？\n電車のとき、わたしが言ったこと。
@17 | ore worried | close pan-right
首を横にふる。口の形は、見ていた。\n「ごめんね」にも「まってね」にも見えた。
@18 | kano date sad
kano: そっか。じゃあ、いいの。\nあのね、あしたは一日、用事があるから。\n連絡、できないと思う。
@19 restaurant day | tote shopping | flashback
昼の紙袋。暗がりの、もう一台。\nそして、鈴のついた鍵。\n疑わないと決めた日にかぎって、豊作だ。
@20 crossing dusk | kano date tender left | ore sad right
でも、きょうは楽しかった。それもほんとうだ。\nこのまま手をふれば、\n傷のない一日として、しまっておける。
@21 station_front dusk | kano date tender wave
kano: じゃあ、ね。[俺]くん。
@22 | kano date away | wide
[wait 0.5]
[music off fade] [turning-point]
* きょうは\n楽しかった。\nそれだけで\nいいじゃないか -> 427
* 待って -> 428
