@1 street night | rain
[loading]
[wait 0.5] [music off]
[tap]
[fade]
@2 izakaya_front night | rain
[tap]
@3 izakaya night
[effect SE_SLIDE_DOOR] [music 3 fade] [fade]
@4 | ore wry scratch
ore: すみません、遅れました。\nあ、床の足あとは俺です。\n右だけ、浸水してまして。
@6 | old_sneaker | nail_hand
座敷の前で脱ぐと、靴が水を吐いた。\n爪の派手な手が横からさらっていき、\nのれんの奥で「うわ」と声がした。
@7 | mame laugh drink far-left | buchou grin drink | gonda smile drink far-right | izakaya_table
部長: そろったな。生一杯は、三千歩！\n飲んだぶんは歩いて返せ。乾杯！
@9 | beer
[call-from kano]
@10 | ore surprised | close | beer_sip
ジョッキに口をつけた、そのとき。\nパーカーのポケットが震えだした。
@11 | ore worried phone | dim
[phone-open]
@12 | ore worried phone | close | think
[カノジョ]だ。寝ているはずの。\n声は聞きたい。でも、いま出たら、\n俺の口は何を聞いてしまうだろう。
[turning-point]
? 鳴りやまない着信
* 出る -> 207
* 出ない -> 206
