@1 izakaya night | ore sad phone | dim
[wait 0.5] [music off] [call-end kano] [phone-open]
@3 | ore worried | close
「こら、だめ」。\nたった四文字が、耳の奥でくつろいでいる。 [phone-close]
@4 | gonda neutral drink left | ore worried right | izakaya_table
かけ直す前に、専門家の意見を聞く。\n例の「友だち」の話として、\n俺はゴンダに、いまの電話を伝えた。
@5 | gonda think chin | close
ゴンダ: 判例をあたったが、人が風邪に\n「こら、だめ」と言った例はない。
@6 | gonda neutral left | ore fluster fists right | izakaya_table
ore: ウイルスに話しかける\nタイプかもしれないだろ。\nその、友だちの彼女は。 [music 3 fade]
@7 | gonda closed wipe | izakaya_table
ゴンダは眼鏡をはずし、\nおしぼりでていねいに拭いて、かけ直した。
@8 | gonda serious point | close | focus
ゴンダ: ウイルスは、くすぐらん。\n本人に確認しろと、友だちに伝えろ。\nいますぐだ。外は静かだぞ。
@10 | ore away back
[music off fade] [fade]
@12 izakaya_front night | ore worried back | rain
[tap]
@13 | ore serious phone | rain
[call-screen kano] [phone-open]
@14 | ore worried call | close | rain
[wait 8] [call-to kano]
@15 | ore sad call | face | rain
出ない。三分前まで、\nその手に持っていたはずなのに。\n軒の雨だれが、首すじに落ちた。
@16 | ore serious | close tilt | rain
[hang-up kano] [phone-close] [turning-point]
* 席に戻る -> 209
* 彼女の家へ\n走る -> 210
